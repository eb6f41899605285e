#pragma once
// The network interfaces of this computer, as the machine key needs them.

#include "crypto/machinekey.h"

// In the system's order. On Linux physical devices, their permanent address and the
// origin of the current one come from /sys/class/net and the device driver; elsewhere
// those stay unknown, so the key keeps the old choice.
QList<NetInterface> systemNetInterfaces();
