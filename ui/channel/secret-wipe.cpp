#include "secret-wipe.h"

#include <json/value.h>

void wipeMemory(void *data, std::size_t size)
{
    // Stores through a volatile pointer are observable behaviour: the
    // compiler keeps them even right before a free.
    volatile unsigned char *bytes = static_cast<volatile unsigned char *>(data);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = 0;
}

void wipeStrings(Json::Value &value)
{
    if (value.isString()) {
        const char *begin = nullptr;
        const char *end = nullptr;
        // The value owns this copy of the text; only the value's own
        // interface hands it out as const.
        if (value.getString(&begin, &end))
            wipeMemory(const_cast<char *>(begin), std::size_t(end - begin));
        return;
    }
    if (value.isObject() || value.isArray()) {
        for (Json::Value &member : value)
            wipeStrings(member);
    }
}
