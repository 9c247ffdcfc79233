#pragma once

// GridRead: what a grid reader made of a text (not its shape, a place read, or refused).

namespace norvane {

// What a grid reader made of a text.
enum class GridRead {
    Other,    // the text is not of the reader's shape; nothing is written
    Read,     // the text names a place; its centre is written
    Refused,  // the text has the reader's shape but names no place (e.g. letters of no square)
};

}  // namespace norvane
