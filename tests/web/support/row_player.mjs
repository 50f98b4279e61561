// Plays the falling pieces so that rows are cleared: for the piece in play,
// each of its orientations (seen by turning it in the game) and each column
// the piece can be moved to are tried on the board as the page reports it;
// the placement that clears the most rows, leaves the fewest holes and the
// lowest stack is moved to and dropped. The game's own rules decide
// everything; this only chooses keys.
import { gameState, pressKey, waitForState } from "./game_page.mjs";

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

// Presses a key and waits for what it does to show in the game's state.
async function pressUntil(page, key, effect) {
  await pressKey(page, key);
  return waitForState(page, effect);
}

// Every piece but the square looks different once turned.
function turns(shape) {
  const cells = cellsOf(shape);
  const left = Math.min(...cells.map(([i]) => i));
  const top = Math.min(...cells.map(([, k]) => k));
  const square = ["0,0", "0,1", "1,0", "1,1"];
  return !cells.every(([i, k]) => square.includes(`${i - left},${k - top}`));
}

// The piece's orientations in the order Up reaches them, turned where it
// enters, which leaves it room; the piece is turned back to the first.
async function orientationsOf(page) {
  let state = await gameState(page);
  const shapes = [state.shape];
  if (!turns(state.shape)) {
    return shapes;
  }
  for (;;) {
    state = await pressUntil(page, "ArrowUp", `state.shape !== "${state.shape}"`);
    if (state.shape === shapes[0]) {
      return shapes;
    }
    shapes.push(state.shape);
  }
}

function bestPlacement(state, shapes) {
  let best = null;
  shapes.forEach((shape, turns) => {
    const cells = cellsOf(shape);
    for (let column = -3; column < kColumns; ++column) {
      const board = dropped(state.board, cells, column, state.pieceRow);
      if (board === null || !reachable(state, cells, column)) {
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

// Whether the piece, turned, can be moved sideways to the column at its
// row, one column at a time.
function reachable(state, cells, column) {
  const step = column < state.pieceColumn ? -1 : 1;
  for (let at = state.pieceColumn; at !== column; at += step) {
    if (!fits(state.board, cells, at + step, state.pieceRow)) {
      return false;
    }
  }
  return fits(state.board, cells, state.pieceColumn, state.pieceRow);
}

async function moveTo(page, column) {
  let state = await gameState(page);
  while (state.pieceColumn !== column) {
    const key = column < state.pieceColumn ? "ArrowLeft" : "ArrowRight";
    const next = state.pieceColumn + (column < state.pieceColumn ? -1 : 1);
    state = await pressUntil(page, key, `state.pieceColumn === ${next}`);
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
        const shape = (await gameState(page)).shape;
        await pressUntil(page, "ArrowUp", `state.shape !== "${shape}"`);
      }
      await moveTo(page, placement.column);
    }
    const board = (await gameState(page)).board;
    await pressUntil(page, "Space", `state.board !== "${board}" || state.gameEnded`);
  }
  return gameState(page);
}
