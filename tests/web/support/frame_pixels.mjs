// The canvas's pixels held against a frame the desktop renderer saved: both
// read in the page (the browser decodes the saved PNG), over one box of the
// 800 x 600 frame.
//
// The box is read at the moment the game's state passes `ready`, in the
// same turn of the page's event loop, so that the frame read is the one
// drawn from that state.
//
// With a `block` above 1 the two are compared as the means of square
// blocks of that many pixels a side: text that the page and the desktop
// rasterise each in their own way differs pixel by pixel along every
// stroke, while the same words at the same place differ little in a block's
// mean, and other words by much.
export async function compareWithSavedFrame(page, savedFrame, box, ready, { block = 1 } = {}) {
  await page.waitForFunction(
    (source) => new Function("state", "return " + source)(JSON.parse(UTF8ToString(Module._calvexPageState()))),
    ready,
    { polling: "raf" },
  );
  return page.evaluate(
    async ({ savedFrame, box, ready, block }) => {
      const readBox = (source) => {
        const canvas = document.createElement("canvas");
        canvas.width = 800;
        canvas.height = 600;
        const context = canvas.getContext("2d");
        context.drawImage(source, 0, 0, 800, 600);
        return context.getImageData(box.x, box.y, box.width, box.height).data;
      };
      const saved = new Image();
      saved.src = savedFrame;
      await saved.decode();
      const expected = readBox(saved);
      // Waits for the next frame whose state is ready, read at once.
      const drawn = await new Promise((resolve) => {
        const look = () => {
          const state = JSON.parse(UTF8ToString(Module._calvexPageState()));
          if (new Function("state", "return " + ready)(state)) {
            resolve(readBox(document.getElementById("canvas")));
          } else {
            requestAnimationFrame(look);
          }
        };
        look();
      });
      // Each block's mean of each channel, block by block.
      const blocksOf = (pixels) => {
        const columns = Math.floor(box.width / block);
        const rows = Math.floor(box.height / block);
        const means = [];
        for (let row = 0; row < rows; ++row) {
          for (let column = 0; column < columns; ++column) {
            for (let channel = 0; channel < 3; ++channel) {
              let sum = 0;
              for (let y = row * block; y < (row + 1) * block; ++y) {
                for (let x = column * block; x < (column + 1) * block; ++x) {
                  sum += pixels[(y * box.width + x) * 4 + channel];
                }
              }
              means.push(sum / (block * block));
            }
          }
        }
        return means;
      };
      const drawnBlocks = blocksOf(drawn);
      const expectedBlocks = blocksOf(expected);
      let total = 0;
      let differing = 0;
      const blocks = drawnBlocks.length / 3;
      for (let i = 0; i < blocks; ++i) {
        let largest = 0;
        for (let channel = 0; channel < 3; ++channel) {
          const difference = Math.abs(drawnBlocks[i * 3 + channel] - expectedBlocks[i * 3 + channel]);
          total += difference;
          largest = Math.max(largest, difference);
        }
        if (largest > 64) {
          ++differing;
        }
      }
      return { meanDifference: total / (blocks * 3), differingShare: differing / blocks };
    },
    { savedFrame, box, ready, block },
  );
}
