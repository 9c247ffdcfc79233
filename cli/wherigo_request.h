#pragma once

// A norvane-cli wherigo request read: a Reverse Wherigo code, or a point to be written as one.

#include "cli/requests.h"

#include <cstdint>
#include <string>

namespace norvane {

struct WherigoRequest {
    bool isCode = false;                // the text has a code's shape (a code, even a wrong one)
    std::string code;                   // the code as written ("104181 924569 248105"), a wrong one too
    std::string written;                // not a code: the text as the ordinary reading writes it back
    std::string error;                  // why it fails; "" when it is read
    std::int32_t latE5 = 0, lonE5 = 0;  // the point the code stands for, in 1e-5 degrees
};

// Reads a non-empty `text` as norvane-cli wherigo does. A text of a code's shape is a code (wrong
// check digits are an error, never another point); any other text is read as a point, truncated
// to five decimals, and written as its code (no code beyond 90 degrees of latitude).
WherigoRequest ReadWherigoRequest(const std::string& text);

// norvane-cli wherigo's calculation: the code, the point it stands for and "ok", from
// ReadWherigoRequest.
void AnswerWherigo(const RequestSettings& settings, const std::string* fields, CalcAnswer& answer);

}  // namespace norvane
