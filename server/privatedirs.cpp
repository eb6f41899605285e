/*
 * Walks the path slash by slash: for example, "/srv/k" creates "/srv", then "/srv/k". Each mkdir
 * uses mode 0700 less any umask bits, and EEXIST is accepted, so existing folders keep their mode.
 */
#include "server/privatedirs.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

bool makePrivateDirs(const std::string& path, std::string* error)
{
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty())
            continue;
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = "cannot create folder " + partial + ": " + strerror(errno);
            return false;
        }
    }
    return true;
}
