/*
 * Maps each err value to the errmsg text sent in replies. ERR_OK gives an empty text, and any
 * value without its own case, ERR_SERVER included, gives "Server error".
 */
#include "server/syncerrors.h"

const char* syncErrorText(int err)
{
    switch (err) {
    case ERR_OK:
        return "";
    case ERR_DATA_DELETED:
        return "User data have been deleted";
    case ERR_PROTOCOL:
        return "Protocol error";
    case ERR_BUSY:
        return "Server busy";
    case ERR_CLOCK:
        return "Device time is too different from server time";
    case ERR_LAST_SYNC:
        return "Last sync date/time is wrong";
    case ERR_BAD_CARD:
        return "Bad card";
    case ERR_CARD_COUNT:
        return "Wrong number of cards";
    case ERR_TRANSACTION_ID:
        return "Wrong transaction ID";
    case ERR_PROTOCOL_VERSION:
        return "Unsupported protocol";
    case ERR_CONNECTED:
        return "Already connected";
    case ERR_OPERATION:
        return "Wrong operation";
    // A throttled login gets the same text as a wrong password, so the message does not show
    // whether the password was checked at all.
    case ERR_CREDENTIALS:
    case ERR_THROTTLED:
        return "Bad sync user/password";
    case ERR_MISSING:
        return "Missing parameter";
    case ERR_TIME:
        return "Wrong time";
    case ERR_STORAGE_FULL:
        return "The server's storage is full";
    default:
        return "Server error";
    }
}
