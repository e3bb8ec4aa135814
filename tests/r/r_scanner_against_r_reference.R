# The spans of words, numbers, strings and comments that R's own parser finds in the sample
# tests/fixtures/r_code_sample.R, printed as rows of the table in r_scanner_against_r_test.cpp.
# Run from the top of the tree:  Rscript tests/r/r_scanner_against_r_reference.R
# A word is a symbol of any role, a reserved word, or one of the constants that are words to
# the program (TRUE, FALSE, NA, Inf, NaN, NULL).
lines <- readLines("tests/fixtures/r_code_sample.R")
pd <- getParseData(parse(text = lines, keep.source = TRUE))
pd <- pd[pd$terminal, ]
words <- c("SYMBOL", "SYMBOL_FUNCTION_CALL", "SYMBOL_SUB", "SYMBOL_FORMALS", "SYMBOL_PACKAGE",
           "NULL_CONST", "IF", "ELSE", "FOR", "IN", "WHILE", "REPEAT", "BREAK", "NEXT", "FUNCTION")
class <- ifelse(pd$token %in% words, "w",
         ifelse(pd$token == "NUM_CONST" & pd$text %in% c("TRUE", "FALSE", "NA", "Inf", "NaN"), "w",
         ifelse(pd$token == "NUM_CONST", "n",
         ifelse(pd$token == "STR_CONST", "s",
         ifelse(pd$token == "COMMENT", "c", NA)))))
keep <- !is.na(class)
pd <- pd[keep, ]
class <- class[keep]
stopifnot(all(pd$line1 == pd$line2))
o <- order(pd$line1, pd$col1)
cat(sprintf("{%d, %d, %d, '%s'},", pd$line1[o], pd$col1[o], pd$col2[o], class[o]), fill = 96)
cat(sprintf("// %d spans\n", length(o)))
