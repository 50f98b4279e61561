# The shell's folders stand in layers, each using only those below it:
#   program/   start-up, the window, the main loop, the end of the program
#   frame/     what a frame shows and how it is drawn     input/  keys and pads
#   replay/    recorded games: their text, their folder, their verification
#   profile/   the player's files: settings, key bindings and records
#   platform/  the one boundary to the system, and its ports
#   webgl/     OpenGL 1.1 on WebGL, for the browser's port; uses nothing
#   texts/     the interface's language, its texts, UTF-8 to UTF-16; uses nothing
# so the dependencies point one way and no folder cycle can form.
set(may_use_program program frame input replay profile texts platform)
set(may_use_replay replay profile platform)
set(may_use_frame frame texts platform)
set(may_use_input input platform)
set(may_use_profile profile platform)
set(may_use_platform platform texts webgl)
set(may_use_webgl webgl)
set(may_use_texts texts)
