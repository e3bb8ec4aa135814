// The compute method of "Sobrevida de Kaplan-Meier", once per partition: the records of the
// active partition read into their groups, the survival table with the log-rank test written
// into the operator's result document, and the graph of the curves added to the collection.
#pragma once

namespace corvana {

class TGraficos;
class TOperGen;

// Y the survival time, Z the censoring code (the first variable of each), X the optional
// grouping variables. A record whose code is neither 1 (death) nor 2 (censored), by its integer
// part, is left out and the records left out are counted in a warning line. Without a
// collection no graph is made.
void SobrevidaDeKaplanMeier(TOperGen& operador, TGraficos* graficos);

}  // namespace corvana
