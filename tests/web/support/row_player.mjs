// Plays the falling pieces so that rows are cleared: for the piece in play,
// each of its orientations (as the page reports them) and each column the
// piece can be turned and moved to are tried on the board the page reports;
// the placement that clears the most rows, leaves the fewest holes and the
// lowest stack is moved to and dropped. The game's own rules decide
// everything; this only chooses keys, and waits after each for what it
// did.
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

// Whether the piece can be turned from its first orientation to the
// `turns`-th where it stands: the game turns it only where it fits.
function turnable(state, shapes, turns) {
  for (let turn = 1; turn <= turns; ++turn) {
    if (!fits(state.board, cellsOf(shapes[turn]), state.pieceColumn, state.pieceRow)) {
      return false;
    }
  }
  return true;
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
  return true;
}

function bestPlacement(state) {
  const shapes = state.orientations;
  let best = null;
  shapes.forEach((shape, turns) => {
    const cells = cellsOf(shape);
    if (!turnable(state, shapes, turns)) {
      return;
    }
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

// Presses a key and waits until it has turned or moved the piece to
// `wanted` (a test of the state), or the piece has locked meanwhile.
async function pressFor(page, key, board, wanted) {
  await pressKey(page, key);
  return waitForState(page, `(${wanted}) || state.board !== "${board}" || state.gameEnded`);
}

// Turns and moves the piece to the placement; false when it locked first.
async function place(page, placement) {
  let state = await gameState(page);
  const { board } = state;
  for (let turn = 0; turn < placement.turns; ++turn) {
    const next = state.orientations[1];
    state = await pressFor(page, "ArrowUp", board, `state.shape === "${next}"`);
    if (state.board !== board) {
      return false;
    }
  }
  while (state.pieceColumn !== placement.column) {
    const step = placement.column < state.pieceColumn ? -1 : 1;
    const key = step < 0 ? "ArrowLeft" : "ArrowRight";
    state = await pressFor(page, key, board, `state.pieceColumn === ${state.pieceColumn + step}`);
    if (state.board !== board) {
      return false;
    }
  }
  return true;
}

// Plays pieces until at least one row is cleared or `mostPieces` have
// fallen; resolves to the game's state then.
export async function playUntilARowIsCleared(page, mostPieces) {
  for (let piece = 0; piece < mostPieces; ++piece) {
    const state = await gameState(page);
    if (state.rows > 0 || state.gameEnded) {
      return state;
    }
    const placement = bestPlacement(state);
    if (placement && !(await place(page, placement))) {
      continue;
    }
    const { board } = await gameState(page);
    await pressKey(page, "Space");
    await waitForState(page, `state.board !== "${board}" || state.gameEnded`);
  }
  return gameState(page);
}
