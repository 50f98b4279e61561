// The actions of the nine game timers: menu blink, help colour, showcase
// drift and shape, idle spin, play time and the gravity of the seven levels.
// Each runs on the timer thread with the game lock held by its caller, which
// runs a whole round of due ticks under one hold of it, so that no event
// falls between two ticks of a round; none acts while the player's pause
// holds the game (play_session.h).
#pragma once

// Whether no tick can change anything seen now, so that the timer thread
// may sleep until an event instead of ticking: while the player's pause
// holds the game or the window is hidden (timer_rest.h). Takes the game lock.
bool ticksAtRest();

void blinkTick();     // 300 ms: help colour while Help is highlighted; blink.
void slowTick();      // 1000 ms: showcase targets; gravity for level 1.
void gravityTick2();  // 800 ms
void gravityTick3();  // 600 ms
void gravityTick4();  // 400 ms
void gravityTick5();  // 200 ms
void gravityTick6();  // 100 ms
void fastTick();      // 10 ms: the tick count (tick_count.h), whatever the pause;
                      // showcase drift; play time; idle spin; gravity 7.
void showcaseTick();  // 3000 ms: next showcase shape.
