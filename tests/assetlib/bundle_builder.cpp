/*
 * Lays out bundle bytes by hand: the size follows the name and "|" low byte first, so 258 becomes
 * 02 01 00 00.
 */
#include "bundle_builder.h"

Bytes directoryRecord(const std::string& name, std::uint32_t size) {
    Bytes record(name.begin(), name.end());
    record.push_back('|');
    for (int i = 0; i < 4; ++i) {
        record.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    }
    return record;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes joined;
    for (const Bytes& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}
