// What each operator of the formula language computes from its operands, shared by the
// expression tree and the fitting engine's compiled formulas so that both give one answer.
#pragma once

namespace corvana {

// The result of operator op (one of + - * / ^ ! < > = and the one-character forms of <=, >=,
// <>, OR, AND, NOT) on valid operands; b is read only when binario. Division by zero and a
// negative factorial are missing; a result beyond a double's range raises FloatingPointError.
double AplicarOperadorDeFormula(char32_t op, bool binario, double a, double b);

}  // namespace corvana
