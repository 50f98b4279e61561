// The languages the game speaks to the player: the Chinese of its design, or
// English. The data generator letters a picture for each, and the shell
// picks one at start-up.
#pragma once

enum class Language { Chinese, English };
