// StagedOutput on Windows, through the wide Win32 file functions, so that
// any path Windows can name can be written: the temporary file, always
// named, created with CREATE_NEW (never opening what is already there), and
// the final step through MoveFileExW, which replaces the destination.
// Windows has neither unnamed files nor file modes to keep, and the
// destination is taken as it is.
#include "assetlib/files/staged_output.h"

#include <windows.h>

#include <cwchar>

#include "assetlib/files/temporary_name.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The folder part of path with its final separator, empty when it has none.
std::size_t folderLength(const wchar_t* path) {
    const wchar_t* end = path;
    for (const wchar_t* c = path; *c != L'\0'; ++c) {
        if (*c == L'\\' || *c == L'/' || *c == L':') {
            end = c + 1;
        }
    }
    return static_cast<std::size_t>(end - path);
}

// The folder part of path followed by name, in place; false when it does
// not fit.
bool joinInFolder(wchar_t (&joined)[PATH_MAX], const wchar_t* path, const wchar_t* name) {
    const std::size_t folder = folderLength(path);
    const std::size_t length = std::wcslen(name);
    if (folder + length >= PATH_MAX) {
        return false;
    }
    std::wmemcpy(joined, path, folder);
    std::wmemcpy(joined + folder, name, length + 1);
    return true;
}

bool processIsGone(long process) {
    HANDLE handle = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        return ::GetLastError() == ERROR_INVALID_PARAMETER;
    }
    const bool ended = ::WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    ::CloseHandle(handle);
    return ended;
}

HANDLE handleOf(std::intptr_t file) {
    return reinterpret_cast<HANDLE>(file);
}

}  // namespace

StagedOutput::StagedOutput(const wchar_t* destination) {
    if (destination == nullptr) {
        fail(ERROR_INVALID_PARAMETER);
        return;
    }
    const std::size_t length = std::wcslen(destination);
    if (length >= PATH_MAX) {
        fail(ERROR_FILENAME_EXCED_RANGE);
        return;
    }
    std::wmemcpy(destination_, destination, length + 1);
    start();
}

long StagedOutput::processId() {
    return static_cast<long>(::GetCurrentProcessId());
}

int StagedOutput::lastSystemError() {
    return static_cast<int>(::GetLastError());
}

int StagedOutput::nameTooLongError() {
    return ERROR_FILENAME_EXCED_RANGE;
}

bool StagedOutput::takeDestination(const char* destination) {
    if (destination == nullptr) {
        return fail(ERROR_INVALID_PARAMETER);
    }
    return ::MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, destination, -1, destination_,
                                 PATH_MAX) != 0 ||
           fail();
}

bool StagedOutput::resolveDestination() {
    return true;
}

void StagedOutput::sweepStaleTemporaries() {
    wchar_t pattern[PATH_MAX];
    if (!joinInFolder(pattern, destination_, L"*.tessork-*")) {
        return;
    }
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        const long process = processOfTemporaryName(found.cFileName);
        wchar_t path[PATH_MAX];
        if (process > 0 && process != processId() && processIsGone(process) &&
            joinInFolder(path, destination_, found.cFileName)) {
            ::DeleteFileW(path);
        }
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

bool StagedOutput::openUnnamedFile() {
    return false;
}

// Never called: openUnnamedFile never opens an unnamed file here.
StagedOutput::OpenResult StagedOutput::linkUnnamedFile() {
    return OpenResult::Failed;
}

StagedOutput::OpenResult StagedOutput::openNamedFile() {
    const HANDLE handle = ::CreateFileW(temporaryPath_, GENERIC_WRITE, kShareAll, nullptr,
                                        CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        file_ = reinterpret_cast<std::intptr_t>(handle);
        return OpenResult::Opened;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ? OpenResult::NameTaken
                                                                       : OpenResult::Failed;
}

std::optional<std::uint64_t> StagedOutput::fileEnd() {
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(handleOf(file_), &size)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

// WriteFile at an offset given in an OVERLAPPED record: on a handle opened
// for synchronous writes it writes there and returns once done.
bool StagedOutput::writeAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const DWORD wanted = bytes.size() > MAXDWORD ? MAXDWORD : static_cast<DWORD>(bytes.size());
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(offset);
        position.OffsetHigh = static_cast<DWORD>(offset >> 32);
        DWORD written = 0;
        if (!::WriteFile(handleOf(file_), bytes.data(), wanted, &written, &position)) {
            return false;
        }
        if (written == 0) {
            ::SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes = bytes.subspan(written);
        offset += written;
    }
    return true;
}

bool StagedOutput::flushToDisk() {
    return ::FlushFileBuffers(handleOf(file_)) != 0;
}

bool StagedOutput::keepDestinationPermissions() {
    return true;
}

bool StagedOutput::closeFile() {
    const HANDLE handle = handleOf(file_);
    file_ = kNoFile;
    return ::CloseHandle(handle) != 0;
}

bool StagedOutput::replaceDestination() {
    return ::MoveFileExW(temporaryPath_, destination_,
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

void StagedOutput::removeFile(const wchar_t* path) {
    ::DeleteFileW(path);
}
