# R's time for bench/table_join_bench.cpp on the same data: two columns of a 1e6-row source
# brought into a 1e6-row target by match() on one key and by data.table's join on two keys
# (the first source row of a key), and a 1e6-row, 5-column table appended below a one-row
# table by rbind() of data frames and by rbindlist(fill = TRUE).
#   Rscript bench/table_join_bench.R
library(data.table)
i <- 1:1e6
primo <- 1000003
idf <- (i * 7919) %% primo
fuente <- data.frame(id = idf, blk = idf %% 7, a = i / 100, b = i %% 1000,
                     c = paste0("g", i %% 20), stringsAsFactors = FALSE)
idd <- (i * 104729) %% primo
destino <- data.frame(id = idd, blk = (idd + (i %% 10 == 0)) %% 7)
fuenteDT <- as.data.table(fuente)
destinoDT <- as.data.table(destino)
uno <- data.frame(id = 1, blk = 1, a = 1, b = 1, c = "g1", stringsAsFactors = FALSE)
unoDT <- data.table(x = 1)

mediana <- function(f, veces = 3) median(sapply(1:veces, function(k) system.time(f())[["elapsed"]]))
t1 <- mediana(function() {
  k <- match(destino$id, fuente$id)
  data.frame(a = fuente$a[k], b = fuente$b[k])
})
t2 <- mediana(function() fuenteDT[destinoDT, on = .(id, blk), mult = "first", .(a, b)])
t3 <- mediana(function() rbind(uno, fuente))
t4 <- mediana(function() rbindlist(list(unoDT, fuenteDT), fill = TRUE))
cat(sprintf("R match() on one key, two columns brought: %.3f s elapsed\n", t1))
cat(sprintf("R data.table join on two keys, mult = \"first\": %.3f s elapsed\n", t2))
cat(sprintf("R rbind() of data frames, 1e6 x 5 appended: %.3f s elapsed\n", t3))
cat(sprintf("R rbindlist(fill = TRUE), 1e6 x 5 appended: %.3f s elapsed\n", t4))
cat("(medians of 3 runs)\n")
