// Changes of the game state on each screen, sorted by whether they change
// the frame's picture: the pure test checks the picture, the scene test
// checks that the changes said to keep it really draw the same frame.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"

struct PictureChange {
    std::string name;
    std::function<GameState()> before;
    std::function<void(GameState&)> change;
};

inline void PrintTo(const PictureChange& change, std::ostream* os) {
    *os << change.name;
}

// The state before the change, changed.
inline GameState changedState(const PictureChange& change) {
    GameState state = change.before();
    change.change(state);
    return state;
}

// A game in play with a piece in the well, a few settled cells, a preview
// and a lamp; sound on, focused, the menu hidden.
GameState inPlay();
// The same game with the menu up, help and the picture panel in front.
GameState inMenu();
GameState onHelpScreen();
GameState onPicturePanel();

std::vector<PictureChange> changesOfThePicture();
std::vector<PictureChange> changesThatKeepThePicture();
