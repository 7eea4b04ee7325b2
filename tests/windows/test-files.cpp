/*
 * Helpers for the Windows tests, with every path carried as a UTF-8 string. TempFolder makes a
 * fresh folder per instance and removes it with its contents on destruction. readFile and
 * fileExists take UTF-8 paths. LogCapture sends the log to a file inside its own TempFolder so
 * that tests can read it back and count lines.
 */
#include "test-files.h"

#include "file-logger.h"

#include <atomic>
#include <cstdio>

#include <windows.h>

namespace {

std::filesystem::path fromUtf8(const std::string &utf8)
{
    // u8path reads the bytes as UTF-8, so non-ASCII names reach Windows intact rather than through
    // the ANSI code page.
    return std::filesystem::u8path(utf8);
}

} // namespace

TempFolder::TempFolder()
{
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path()
             / ("lodestar-test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter));
    // This overload throws if the folder cannot be made.
    std::filesystem::create_directories(folder);
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing.
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::file(const std::string &utf8Name) const
{
    return (folder / fromUtf8(utf8Name)).u8string();
}

std::string readFile(const std::string &utf8Path)
{
    std::string bytes;
    // A missing or unopenable file gives an empty string, the same as an empty file.
    FILE *stream = _wfopen(fromUtf8(utf8Path).c_str(), L"rb");
    if (!stream)
        return bytes;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        bytes.append(chunk, got);
    std::fclose(stream);
    return bytes;
}

bool fileExists(const std::string &utf8Path)
{
    std::error_code ignored;
    return std::filesystem::exists(fromUtf8(utf8Path), ignored);
}

LogCapture::LogCapture()
    : path(folder.file("ui.txt"))
{
    logInitAgentFile(path);
}

LogCapture::~LogCapture()
{
    // An open file could not be removed with its folder.
    logReset(kLogDefaultComponent);
}

std::string LogCapture::text() const
{
    return readFile(path);
}

int LogCapture::count(const std::string &needle) const
{
    const std::string all = text();
    int found = 0;
    // Each search resumes after the previous match, so matches never overlap; "aa" in "aaaa"
    // counts 2.
    for (std::size_t at = all.find(needle); at != std::string::npos; at = all.find(needle, at + needle.size()))
        ++found;
    return found;
}
