#pragma once

// Whether a GPX document norvane-cli wrote is valid against the GPX 1.1 schema kept in the tests.

#include <string>

namespace norvane::testing {

// Runs xmllint on `document` (written to a temporary file) against tests/exchange/schema/gpx11.xsd.
bool ValidGpx(const std::string& document);

}  // namespace norvane::testing
