// Settings of the R connector that the program does not ask the user for.
#pragma once

#include <string>

namespace corvana {

// The token shared with the connector: the preference "prf_RConnectorToken", by default
// "trOvelKindaXu". A secret: it travels in the connector's environment and in requests,
// never on a command line or in the log.
std::string TokenDelConector();

// How long Create waits for a started connector to serve, in milliseconds: the preference
// "prf_RConnectorStartWaitMs", by default 60000.
int EsperaDelConector();

}  // namespace corvana
