// Whether a GPX document norvane-cli wrote is valid against the GPX 1.1 schema kept in the tests.

#include "gpx_schema.h"

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace norvane::testing {

bool ValidGpx(const std::string& document)
{
    char path[] = "/tmp/norvane_cli_gpx_XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0) return false;
    ::close(fd);
    std::ofstream(path, std::ios::binary) << document;
    const std::string command = "xmllint --noout --nonet --schema '" NORVANE_SOURCE_DIR
                                "/tests/exchange/schema/gpx11.xsd' '" +
                                std::string(path) + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ::unlink(path);
    return status == 0;
}

}  // namespace norvane::testing
