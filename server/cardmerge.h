#pragma once
// The conflict rule for one uploaded card against the server's copy: the newest tm
// wins; a tombstone beats a change that is not newer; on equal times the copy that
// reached the server first stays.

#include "server/storage.h"

#include <string>

enum MergeAction {
    MERGE_STORE = 0,     // store the device's card (ack "S")
    MERGE_TOMBSTONE = 1, // replace the server's card with a tombstone (ack "D")
    MERGE_DELETED = 2,   // nothing to store; the card is gone on the server (ack "D")
    MERGE_CURRENT = 3,   // nothing to store (ack "C")
};

struct MergeDecision
{
    MergeAction action = MERGE_CURRENT;
    bool deviceBehind = false; // the server's copy is newer: send it down in this transaction
    bool askResend = false;    // the device holds a card the server lacks but sent no content
};

// command: the device's sync status letter ('N', 'C', ' ' carry content; 'S' and 'D' do not).
// server: the stored card or tombstone, null when there is none.
MergeDecision mergeUpload(char command, const std::string& tm, const std::string& hash, const CardRow* server);

// 'S', 'D' or 'C': the ack-command that answers a decision.
char ackCommandFor(MergeAction action);
