/*
 * Compares popup requests by priority number, handling null pointers before reading either one.
 */
#include "ui/popup/popup_request.h"

int PopupRequestComparer::Compare(const PopupRequest* x, const PopupRequest* y) const {
    if (x == y) return 0;
    if (!y) return 1;
    if (!x) return -1;
    // For 10 against 100 this is 0 - 1 = -1.
    return (x->Priority() > y->Priority()) - (x->Priority() < y->Priority());
}
