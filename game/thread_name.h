// Names the calling thread, so tools that list threads show what it is.
#pragma once

void nameCurrentThread(const char* name);
