# The colour codes of a column and the places the classification gives them, for the
# column of colour_codes_test.cpp. Run from this folder:
#   Rscript colour_codes_reference.R
# A cell's code is twice white less its colour and its row's colour (24-bit numbers); cells
# without a value have none. The place of a code is match(code, sort(unique(codes))) - 1.
blanco <- 16777215
celdas <- c(blanco, 255, blanco, 65280, 255, blanco, 16711680, 255, blanco)
filas <- c(blanco, blanco, 16711680, blanco, blanco, 65535, blanco, 255, blanco)
con.valor <- c(TRUE, TRUE, TRUE, TRUE, FALSE, TRUE, TRUE, TRUE, TRUE)
codigos <- ifelse(con.valor, 2 * blanco - celdas - filas, NA)
lugares <- match(codigos, sort(unique(codigos[!is.na(codigos)]))) - 1
cat("codes:  ", paste(ifelse(is.na(codigos), "-1", format(codigos, scientific = FALSE, trim = TRUE)), collapse = ", "), "\n")
cat("places: ", paste(ifelse(is.na(lugares), "-1", lugares), collapse = ", "), "\n")
