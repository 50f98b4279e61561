// The canvas's pixels held against a frame the desktop renderer saved: both
// read in the page (the browser decodes the saved PNG), over one box of the
// 800 x 600 frame.
//
// The box is read at the moment the game's state passes `ready`, in the
// same turn of the page's event loop, so that the frame read is the one
// drawn from that state.
export async function compareWithSavedFrame(page, savedFrame, box, ready) {
  await page.waitForFunction(
    (source) => new Function("state", "return " + source)(JSON.parse(UTF8ToString(Module._calvexPageState()))),
    ready,
    { polling: "raf" },
  );
  return page.evaluate(
    async ({ savedFrame, box, ready }) => {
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
      let total = 0;
      let differing = 0;
      const pixels = box.width * box.height;
      for (let i = 0; i < pixels; ++i) {
        let largest = 0;
        for (let channel = 0; channel < 3; ++channel) {
          const difference = Math.abs(drawn[i * 4 + channel] - expected[i * 4 + channel]);
          total += difference;
          largest = Math.max(largest, difference);
        }
        if (largest > 64) {
          ++differing;
        }
      }
      return { meanDifference: total / (pixels * 3), differingShare: differing / pixels };
    },
    { savedFrame, box, ready },
  );
}
