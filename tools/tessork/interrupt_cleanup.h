// Interrupting a pack leaves nothing behind: on SIGINT, SIGTERM or SIGHUP the
// temporary files of the archive being written are removed before the
// process ends by the signal as it would have without the handler.
#pragma once

void removeTemporariesOnInterrupt();
