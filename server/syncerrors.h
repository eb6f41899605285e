#pragma once
// The err values of the replies, as the client reads them.

enum SyncErr {
    ERR_OK = 0,
    ERR_DATA_DELETED = 65,   // the account went away during the transaction
    ERR_PROTOCOL = 18,       // a malformed or oversized parameter, a broken form body
    ERR_BUSY = 19,           // the database is locked past the wait
    ERR_CLOCK = 70,          // the device clock is more than two hours off
    ERR_LAST_SYNC = 71,      // synctmapp is not a time or lies in the future
    ERR_BAD_CARD = 72,       // a card id, time, command, size, hash or Base64 value is wrong, or a card is too big
    ERR_CARD_COUNT = 77,     // remcards does not fit the request
    ERR_TRANSACTION_ID = 78, // unknown, expired, malformed or replayed transaction id
    ERR_PROTOCOL_VERSION = 79,
    ERR_CONNECTED = 80,     // another device of the account is in a transaction
    ERR_OPERATION = 81,     // unknown oper, or a step out of order
    ERR_CREDENTIALS = 90,   // wrong user name or password
    ERR_THROTTLED = 91,     // too many failed logins: refused without checking
    ERR_MISSING = 100,      // a required parameter is missing or empty
    ERR_TIME = 101,         // currtmapp is not a time
    ERR_STORAGE_FULL = 507, // in the range whose message the client shows
    ERR_SERVER = 1122,      // the database failed
};

// The reply text that goes with an err value.
const char* syncErrorText(int err);
