// Plays the falling pieces so that rows are cleared: for the piece in play,
// each of its orientations (seen by turning it in the game) and each column
// the piece can be moved to are tried on the board as the page reports it;
// the placement that clears the most rows, leaves the fewest holes and the
// lowest stack is moved to and dropped. The game's own rules decide
// everything; this only chooses keys.
import { gameState, letFramesPass, pressKey } from "./game_page.mjs";

const kColumns = 16;
const kRows = 26;
const kWell = { left: 1, right: 10, top: 1, bottom: 20 };

function occupied(board, column, row) {
  return board[column * kRows + row] === "1";
}

// The cells of a 4 x 4 piece frame as (column, row) offsets.
function cellsOf(shape) {
  const cells = [];
  for (let i = 0; i < 4; ++i) {
    for (let k = 0; k < 4; ++k) {
      if (shape[i * 4 + k] === "1") {
        cells.push([i, k]);
      }
    }
  }
  return cells;
}

function fits(board, cells, column, row) {
  return cells.every(([i, k]) => {
    const c = column + i;
    const r = row + k;
    return c >= kWell.left && c <= kWell.right && r >= 0 && r <= kWell.bottom && !occupied(board, c, r);
  });
}

// The board after the piece falls straight down from (column, row), or none.
function dropped(board, cells, column, row) {
  if (!fits(board, cells, column, row)) {
    return null;
  }
  while (fits(board, cells, column, row + 1)) {
    ++row;
  }
  const placed = board.split("");
  for (const [i, k] of cells) {
    placed[(column + i) * kRows + row + k] = "1";
  }
  return placed.join("");
}

function score(board) {
  let full = 0;
  let holes = 0;
  let height = 0;
  for (let row = kWell.top; row <= kWell.bottom; ++row) {
    let filled = 0;
    for (let column = kWell.left; column <= kWell.right; ++column) {
      filled += occupied(board, column, row) ? 1 : 0;
    }
    full += filled === kWell.right - kWell.left + 1 ? 1 : 0;
  }
  for (let column = kWell.left; column <= kWell.right; ++column) {
    let top = kWell.bottom + 1;
    for (let row = kWell.top; row <= kWell.bottom; ++row) {
      if (occupied(board, column, row)) {
        top = Math.min(top, row);
      } else if (top <= row) {
        ++holes;
      }
    }
    height += kWell.bottom + 1 - top;
  }
  return full * 1000 - holes * 40 - height;
}

// Waits until the game has taken the key: the page's events are taken at
// the start of each of its frames.
async function press(page, key) {
  await pressKey(page, key);
  await letFramesPass(page, 2);
  return gameState(page);
}

// The piece's orientations in the order Up reaches them; the piece is
// turned back to the first.
async function orientationsOf(page) {
  let state = await gameState(page);
  const shapes = [state.shape];
  for (let turn = 0; turn < 4; ++turn) {
    state = await press(page, "ArrowUp");
    if (state.shape === shapes[0]) {
      break;
    }
    shapes.push(state.shape);
  }
  while (state.shape !== shapes[0]) {
    state = await press(page, "ArrowUp");
  }
  return shapes;
}

function bestPlacement(state, shapes) {
  let best = null;
  shapes.forEach((shape, turns) => {
    const cells = cellsOf(shape);
    for (let column = -3; column < kColumns; ++column) {
      const board = dropped(state.board, cells, column, state.pieceRow);
      if (board === null) {
        continue;
      }
      const value = score(board);
      if (best === null || value > best.value) {
        best = { turns, column, value };
      }
    }
  });
  return best;
}

async function moveTo(page, column) {
  let state = await gameState(page);
  while (state.pieceColumn !== column) {
    const before = state.pieceColumn;
    state = await press(page, column < before ? "ArrowLeft" : "ArrowRight");
    if (state.pieceColumn === before) {
      return;
    }
  }
}

// Plays pieces until at least one row is cleared or `mostPieces` have
// fallen; resolves to the game's state then.
export async function playUntilARowIsCleared(page, mostPieces) {
  for (let piece = 0; piece < mostPieces; ++piece) {
    let state = await gameState(page);
    if (state.rows > 0 || state.gameEnded) {
      return state;
    }
    const shapes = await orientationsOf(page);
    const placement = bestPlacement(await gameState(page), shapes);
    if (placement) {
      for (let turn = 0; turn < placement.turns; ++turn) {
        await press(page, "ArrowUp");
      }
      await moveTo(page, placement.column);
    }
    await press(page, "Space");
  }
  return gameState(page);
}
