/*
 * Registers the compiled-in resource set at most once per process.
 */
#include "resources/kivoresources.h"

#include <QtGlobal>

static void registerKivoResources()
{
    Q_INIT_RESOURCE(kivo);
}

void initKivoResources()
{
    static bool done = false;
    if (!done) {
        registerKivoResources();
        done = true;
    }
}
