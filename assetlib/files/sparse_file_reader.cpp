// The reader of the library's files, compiled once here for every user.
#include "assetlib/files/sparse_file_reader.h"

template class BasicSparseFileReader<ReadOnlyFile>;
