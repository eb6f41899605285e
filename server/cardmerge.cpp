/*
 * Decides what happens to one uploaded card against the server's row, or its absence, and
 * ackCommandFor turns the chosen action into the letter the reply carries. 'S' and 'D' carry no
 * content, so they compare times only; a content card is stored only when the server holds no live
 * copy as new as it.
 */
#include "server/cardmerge.h"

MergeDecision mergeUpload(char command, const std::string& tm, const std::string& hash, const CardRow* server)
{
    MergeDecision d;
    if (command == 'S') {
        if (!server) {
            d.askResend = true;
        } else if (server->deleted) {
            if (server->tm >= tm)
                d.action = MERGE_DELETED;
            else
                d.askResend = true;
        } else {
            d.deviceBehind = server->tm > tm;
        }
        return d;
    }
    if (command == 'D') {
        if (!server || server->deleted)
            d.action = MERGE_DELETED;
        else if (server->tm > tm)
            d.deviceBehind = true; // a newer change beats an older delete
        else
            d.action = MERGE_TOMBSTONE;
        return d;
    }
    // A card with content.
    if (!server) {
        d.action = MERGE_STORE;
    } else if (server->deleted) {
        d.action = server->tm >= tm ? MERGE_DELETED : MERGE_STORE;
    } else if (tm > server->tm) {
        d.action = MERGE_STORE;
    } else {
        // Equal times with another hash keep the copy already on the server and mark the device
        // behind, so the server's version goes down to it.
        d.deviceBehind = tm < server->tm || hash != server->hash;
    }
    return d;
}

char ackCommandFor(MergeAction action)
{
    switch (action) {
    case MERGE_STORE:
        return 'S';
    case MERGE_TOMBSTONE:
    case MERGE_DELETED:
        return 'D';
    default:
        return 'C';
    }
}
