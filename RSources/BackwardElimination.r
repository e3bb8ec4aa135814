# Backward elimination of the fixed terms of a fitted lme, gls or lm model.
# Adds to the environment "RCorvana:mixed" of lsmeans.r, whose helpers it uses: lsmeans.r is
# sourced first.
local({
  support <- if ("RCorvana:mixed" %in% search()) {
    as.environment("RCorvana:mixed")
  } else {
    attach(NULL, name = "RCorvana:mixed", warn.conflicts = FALSE)
  }
  evalq({
    # While the largest marginal p-value of the fixed terms that no other term contains
    # exceeds alpha, refits the model without that term. The result is a fit of the same
    # kind; its attribute "droppedTerms" lists the terms dropped, in order.
    BackwardElimination <- function(model, alpha = 0.05) {
      .mixedKind(model, "BackwardElimination")
      where <- parent.frame()
      dropped <- character(0)
      repeat {
        terms <- TheModelTerms(model)
        if (!length(terms)) break
        factors <- lapply(terms, .mixedTermFactors)
        contained <- vapply(seq_along(terms), function(i) {
          any(vapply(seq_along(terms), function(j) {
            j != i && all(factors[[i]] %in% factors[[j]]) &&
              length(factors[[j]]) > length(factors[[i]])
          }, logical(1)))
        }, logical(1))
        candidates <- terms[!contained]
        p <- .mixedMarginalTests(model, "BackwardElimination")[candidates, "p-value"]
        worst <- which.max(p)
        if (!length(worst) || p[worst] <= alpha) break
        # The fit's own call with the term taken out, evaluated where the caller stands, as
        # update() does.
        reduced <- stats::update(model, stats::as.formula(paste(". ~ . -", candidates[worst])),
                                 evaluate = FALSE)
        model <- eval(reduced, where)
        dropped <- c(dropped, candidates[worst])
      }
      attr(model, "droppedTerms") <- dropped
      model
    }
  }, support)
})
