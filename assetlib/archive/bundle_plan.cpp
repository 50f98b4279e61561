#include "assetlib/archive/bundle_plan.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "assetlib/archive/safe_entry_name.h"
#include "assetlib/files/read_only_file.h"
#include "tessork.h"

namespace {

// Takes the first plan.count names of nameList. False when a name is longer
// than an entry name can be.
bool splitNames(std::string_view nameList, BundlePlan& plan) {
    for (std::size_t k = 0; k < plan.count; ++k) {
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

std::string_view nameOf(const PackedInput& input) {
    return {input.path, input.nameLength};
}

// Checks the names against the rule of extractable names. An empty name
// names no file and is left to the inputs' check, which refuses it as a
// file that cannot be opened, as for every packer.
PackReport checkExtractable(const BundlePlan& plan) {
    for (std::size_t k = 0; k < plan.count; ++k) {
        const std::string_view name = nameOf(plan.inputs[k]);
        if (name.empty()) {
            continue;
        }
        if (unsafePathReason(name) != nullptr) {
            return {TESSORK_PACK_UNSAFE_NAME, k};
        }
        const auto earlier = plan.inputs.begin();
        if (std::any_of(earlier, earlier + static_cast<std::ptrdiff_t>(k),
                        [name](const PackedInput& input) { return nameOf(input) == name; })) {
            return {TESSORK_PACK_DUPLICATE_NAME, k};
        }
    }
    return {TESSORK_PACK_DONE};
}

// Takes the size of every input and checks that every offset fits 32 bits.
PackReport measureInputs(BundlePlan& plan) {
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

PackReport planBundle(const char* nameList, std::int32_t count, NameRule rule, BundlePlan& plan) {
    if (count < 0 || static_cast<std::size_t>(count) > xq::kMaxEntries) {
        return {TESSORK_PACK_COUNT_OUT_OF_RANGE};
    }
    plan.count = static_cast<std::size_t>(count);
    if (!splitNames(nameList == nullptr ? "" : nameList, plan)) {
        return {TESSORK_PACK_DOES_NOT_FIT};
    }
    if (rule == NameRule::Extractable) {
        if (const PackReport checked = checkExtractable(plan);
            checked.result != TESSORK_PACK_DONE) {
            return checked;
        }
    }
    return measureInputs(plan);
}
