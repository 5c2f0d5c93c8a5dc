#pragma once

#include "RadicaleServer.h"

#include <QString>
#include <QUrl>

// Runs a python3-caldav script on `server` as another client (a phone, a
// desktop client) would act, with `client`, its `principal` and the list
// `calendar` (when `collection` is given) at hand; its output.
QString otherCalDavClient(const RadicaleServer &server, const QUrl &collection, const char *script);
