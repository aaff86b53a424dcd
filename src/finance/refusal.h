#pragma once
// What a finance rule says when it will not write: the message for the
// operator, the box to put the focus back in, and whether the message is a
// warning rather than an error.

#include <QString>

namespace finance {

template <typename Box>
struct Refusal {
    Box box;
    QString message;
    bool warning = false;
};

} // namespace finance
