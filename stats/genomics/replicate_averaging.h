// Technical-replicate averaging of an expression table: the spots that share a gene code
// (the X role) collapsed into one row per gene holding, for every array (the Y role), the
// mean of that gene's spots, in a new table "Resumen". The source table is not changed and no
// result document is produced.
#pragma once

namespace corvana {

class TOperGen;

// Only the first call of a run computes: with by-variables the first partition alone.
void PromediarReplicasTecnicas(TOperGen& op);

}  // namespace corvana
