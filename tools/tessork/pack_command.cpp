// tessork pack ARCHIVE FILE...: packs the files straight into the sealed
// archive in one pass, with no bundle file in between. Every file is checked
// before anything is written, so that errors name the file at fault.
#include "commands.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "assetlib/archive/bundle_plan.h"
#include "assetlib/archive/safe_entry_name.h"
#include "assetlib/archive/sealed_archive_writer.h"
#include "assetlib/archive/xq_format.h"
#include "command_line.h"
#include "interrupt_cleanup.h"
#include "name_escape.h"
#include "tessork.h"

namespace {

// Why name cannot be an entry name, or nothing when it can: it must fit the
// format and be a name that extract writes.
const char* unfitNameReason(std::string_view name) {
    // Counts bytes, not characters: a name of 32 bytes passes and one of 33 is refused, however
    // few letters it shows in UTF-8.
    if (name.size() > xq::kMaxNameLength) {
        return "longer than 32 bytes";
    }
    // runPack joins the names with "|" into one list, where a name such as "a|b" would read as
    // two.
    if (name.find(static_cast<char>(xq::kNameSeparator)) != std::string_view::npos) {
        return "contains '|'";
    }
    return unsafePathReason(name);
}

// Why file cannot be packed, or nothing when it can.
std::string unfitFileReason(const char* file) {
    // The name is judged before the file is looked up, so an unfit name is reported as such even
    // when no such file exists.
    if (const char* reason = unfitNameReason(file)) {
        return std::string("cannot be an entry name: ") + reason;
    }
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file can be packed, while a folder or a
    // FIFO is turned down.
    if (::stat(file, &status) != 0) {
        return std::generic_category().message(errno);
    }
    return S_ISREG(status.st_mode) ? "" : "not a regular file";
}

// Goes on after a misfit, so that one run reports every file at fault.
bool filesFit(const std::vector<const char*>& files) {
    bool fit = true;
    for (const char* file : files) {
        if (const std::string reason = unfitFileReason(file); !reason.empty()) {
            reportError("%s: %s", escapedName(file).c_str(), reason.c_str());
            fit = false;
        }
    }
    return fit;
}

// Keeps the slash, so that the root folder does not come out empty: "/a.xq" gives "/", "out/a.xq"
// gives "out/", and "a.xq" gives ".".
std::string folderOf(const char* path) {
    const std::string_view text(path);
    const std::size_t slash = text.rfind('/');
    return slash == std::string_view::npos ? "." : std::string(text.substr(0, slash + 1));
}

// Handles failures of both planning and writing. The input is looked up before the switch, so
// failedInput must be a valid index into plan.inputs whatever the result is.
void reportFailure(const char* archive, const BundlePlan& plan, const PackReport& report) {
    const char* path = plan.inputs[report.failedInput].path;
    const std::string input = escapedName(path);
    switch (report.result) {
        case TESSORK_PACK_INPUT_ERROR:
            reportError(
                report.inputChanged ? "%s: changed while it was read" : "%s: cannot be read",
                input.c_str());
            break;
        case TESSORK_PACK_UNSAFE_NAME:
            reportError("%s: cannot be an entry name: %s", input.c_str(), unsafePathReason(path));
            break;
        case TESSORK_PACK_DUPLICATE_NAME:
            reportError("%s: given twice; a reader finds only the first entry of a name",
                        input.c_str());
            break;
        case TESSORK_PACK_DOES_NOT_FIT:
            reportError("%s: the files up to this one do not fit an archive (4 GiB at most)",
                        input.c_str());
            break;
        // Everything else is taken as a failure to write the archive. Without a system error EIO
        // stands in, as the message for 0 would speak of success.
        default:
            reportError("cannot write %s in the folder %s: %s", escapedName(archive).c_str(),
                        escapedName(folderOf(archive)).c_str(),
                        std::generic_category()
                            .message(report.systemError != 0 ? report.systemError : EIO)
                            .c_str());
    }
}

}  // namespace

int runPack(const CommandLine& line) {
    if (line.operands.size() < 2) {
        return reportUsageError("pack needs an archive and at least one file");
    }
    const char* archive = line.operands[0];
    const std::vector<const char*> files(line.operands.begin() + 1, line.operands.end());
    // Checked before the files are looked at; it also keeps the count well within the std::int32_t
    // it is cast to below.
    if (files.size() > xq::kMaxEntries) {
        reportError("%zu files: an archive holds at most 255", files.size());
        return kExitFailure;
    }
    if (!filesFit(files)) {
        return kExitFailure;
    }
    // Files "a.txt" and "b/c" give "a.txt|b/c". An empty list marks the first name reliably, since
    // filesFit lets no empty name through: stat fails on an empty path.
    std::string nameList;
    for (const char* file : files) {
        nameList += (nameList.empty() ? "" : "|") + std::string(file);
    }
    BundlePlan plan;
    PackReport report = planBundle(nameList.c_str(), static_cast<std::int32_t>(files.size()),
                                   NameRule::Extractable, plan);
    // The handlers are installed only once the plan holds, just before there is a temporary file
    // to remove. The writer's report replaces the planner's, so the one check below serves both
    // steps.
    if (report.result == TESSORK_PACK_DONE) {
        removeTemporariesOnInterrupt();
        report = writeSealedArchive(archive, plan);
    }
    if (report.result != TESSORK_PACK_DONE) {
        reportFailure(archive, plan, report);
        return kExitFailure;
    }
    return kExitSuccess;
}
