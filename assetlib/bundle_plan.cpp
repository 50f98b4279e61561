/*
 * Checks a packing request before any output is written: it splits the name list, then measures
 * each input file and the archive they would make. Each name serves both as the path to open and
 * as the name whose length counts in the directory. A failure at one input carries its index in
 * the report.
 */
#include "bundle_plan.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "read_only_file.h"
#include "tessork.h"

namespace {

// Takes the first plan.count names of nameList. False when a name is longer
// than an entry name can be.
bool splitNames(std::string_view nameList, BundlePlan& plan) {
    for (std::size_t k = 0; k < plan.count; ++k) {
        // The last name has no separator after it, so find gives npos and min takes the rest. Once
        // the list runs out, the remaining names are empty.
        const std::size_t end = std::min(nameList.find(xq::kNameSeparator), nameList.size());
        if (end > xq::kMaxNameLength) {
            return false;
        }
        PackedInput& input = plan.inputs[k];
        nameList.copy(input.path, end);
        input.path[end] = '\0';
        input.nameLength = end;
        nameList.remove_prefix(std::min(end + 1, nameList.size()));
    }
    return true;
}

// Takes the size of every input and checks that every offset fits 32 bits.
PackReport measureInputs(BundlePlan& plan) {
    // Counts the header and all directory records before any data, so the limit below applies to
    // the whole archive.
    std::uint64_t end = xq::kHeaderLength + xq::kCountFieldLength;
    for (std::size_t k = 0; k < plan.count; ++k) {
        end += plan.inputs[k].nameLength + 1 + xq::kSizeFieldLength;
    }
    for (std::size_t k = 0; k < plan.count; ++k) {
        PackedInput& input = plan.inputs[k];
        const ReadOnlyFile file(input.path);
        const std::optional<std::uint64_t> size =
            file.isOpen() ? file.regularFileSize() : std::nullopt;
        if (!size) {
            return {TESSORK_PACK_INPUT_ERROR, k};
        }
        end += *size;
        if (end > xq::kMaxArchiveOffset) {
            return {TESSORK_PACK_DOES_NOT_FIT, k};
        }
        input.size = static_cast<std::uint32_t>(*size);
    }
    return {TESSORK_PACK_DONE};
}

}  // namespace

PackReport planBundle(const char* nameList, std::int32_t count, BundlePlan& plan) {
    if (count < 0 || static_cast<std::size_t>(count) > xq::kMaxEntries) {
        return {TESSORK_PACK_COUNT_OUT_OF_RANGE};
    }
    plan.count = static_cast<std::size_t>(count);
    if (!splitNames(nameList == nullptr ? "" : nameList, plan)) {
        return {TESSORK_PACK_DOES_NOT_FIT};
    }
    return measureInputs(plan);
}
