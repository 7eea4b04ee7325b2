#pragma once

#include <cstddef>

namespace Json {
class Value;
}

// Overwrites what held a secret (the bind password, the connect key, a
// request that carries one) before the memory goes back to the allocator,
// where a core file or a later reader of the heap would find it. The writes
// cannot be dropped as dead stores, though nothing reads the memory again.
void wipeMemory(void *data, std::size_t size);

// A std::string, std::vector<char>, QByteArray or QString, over its whole
// allocation (a shortened text leaves its old end there), then emptied. The
// caller holds the only reference: a shared Qt buffer would be copied first
// and the original left alone.
template <typename Buffer>
void wipe(Buffer &buffer)
{
    buffer.resize(buffer.capacity());
    wipeMemory(buffer.data(), std::size_t(buffer.size()) * sizeof(*buffer.data()));
    buffer.clear();
}

// Wipes a buffer when the scope ends, whichever return ends it.
template <typename Buffer>
class WipedAtExit
{
public:
    explicit WipedAtExit(Buffer &buffer)
        : buffer(buffer)
    {
    }
    ~WipedAtExit() { wipe(buffer); }
    WipedAtExit(const WipedAtExit &) = delete;
    WipedAtExit &operator=(const WipedAtExit &) = delete;

private:
    Buffer &buffer;
};

// Every string in a JSON value, members and elements too, zeroed in place;
// the value keeps its shape. Its strings must be its own copies, as every
// value built from a std::string or a char text holds (not a
// Json::StaticString, which points at constant text).
void wipeStrings(Json::Value &value);
