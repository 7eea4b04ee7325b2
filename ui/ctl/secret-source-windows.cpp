#include "secret-source.h"

#include "secret-read.h"

#include <QtGlobal>

#include <memory>

#include <windows.h>
#include <aclapi.h>

namespace {

// Reads to the end of `handle`, at most `limit` + 1 bytes. A pipe whose
// writer has gone has ended.
bool readAll(HANDLE handle, qsizetype limit, QByteArray *bytes, DWORD *error)
{
    return readSecretBytes(
        [handle, error](char *chunk, std::size_t size) -> qint64 {
            DWORD got = 0;
            if (ReadFile(handle, chunk, DWORD(size), &got, nullptr))
                return got;
            const DWORD failure = GetLastError();
            if (failure == ERROR_BROKEN_PIPE)
                return 0;
            *error = failure;
            return -1;
        },
        limit, SecretReadEnd::EndOfInput, bytes);
}

QString systemError(DWORD error)
{
    return qt_error_string(int(error));
}

QString readFailure(const QString &what, DWORD error)
{
    return QStringLiteral("cannot read the %1: %2").arg(what, systemError(error));
}

// Whether `owner` is this process's user, or the owner it gives the files it
// creates (the Administrators group, for an elevated administrator).
bool ownedByThisUser(PSID owner)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    bool mine = false;
    for (const TOKEN_INFORMATION_CLASS kind : {TokenUser, TokenOwner}) {
        DWORD size = 0;
        GetTokenInformation(token, kind, nullptr, 0, &size);
        std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
        if (size && GetTokenInformation(token, kind, buffer.get(), size, &size)) {
            const PSID sid = kind == TokenUser ? reinterpret_cast<TOKEN_USER *>(buffer.get())->User.Sid
                                               : reinterpret_cast<TOKEN_OWNER *>(buffer.get())->Owner;
            mine = mine || EqualSid(owner, sid);
        }
    }
    CloseHandle(token);
    return mine;
}

// Why the opened file may not hold a secret, or an empty string. Its access
// list is the folder's it was made in: a user's own folders are private.
QString unsafeFile(HANDLE file, const QString &what, const QString &path)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &information)
        || (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return QStringLiteral("the %1 file %2 is not a regular file").arg(what, path);
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    const DWORD failure = GetSecurityInfo(file, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                                          nullptr, &descriptor);
    if (failure != ERROR_SUCCESS)
        return QStringLiteral("cannot check the %1 file %2: %3").arg(what, path, systemError(failure));
    const bool mine = owner && ownedByThisUser(owner);
    LocalFree(descriptor);
    if (!mine)
        return QStringLiteral("the %1 file %2 is not owned by this user").arg(what, path);
    return QString();
}

} // namespace

bool readSecretFromStdin(qsizetype limit, const QString &what, QByteArray *bytes, QString *error)
{
    DWORD readError = 0;
    if (readAll(GetStdHandle(STD_INPUT_HANDLE), limit, bytes, &readError))
        return true;
    *error = readFailure(what, readError);
    return false;
}

bool readSecretFromFile(const QString &path, const QString &what, qsizetype limit, QByteArray *bytes, QString *error)
{
    // A link in the file's place is opened as itself, and a folder is opened
    // at all (backup semantics), so that both are refused as what they are.
    const HANDLE file = CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()), GENERIC_READ | READ_CONTROL,
                                    FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        *error = QStringLiteral("cannot open the %1 file %2: %3").arg(what, path, systemError(GetLastError()));
        return false;
    }
    *error = unsafeFile(file, what, path);
    DWORD readError = 0;
    const bool read = error->isEmpty() && readAll(file, limit, bytes, &readError);
    CloseHandle(file);
    if (!error->isEmpty())
        return false;
    if (!read)
        *error = readFailure(what, readError);
    return read;
}
