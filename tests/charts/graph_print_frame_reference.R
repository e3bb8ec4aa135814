# The printed rectangle of a graph's picture (tests/charts/graph_print_frame_test.cpp): the
# scale is the integer quotient of the printer's and the screen's pixels per inch (at least
# 1), the picture centred with margins of at least 50 printer pixels.
#   Rscript tests/charts/graph_print_frame_reference.R
marco <- function(w, h, px, py, ppp, pw, ph) {
  sx <- max(px %/% ppp, 1); sy <- max(py %/% ppp, 1)
  ancho <- w * sx; alto <- h * sy
  l <- max((pw - ancho) %/% 2, 50); t <- max((ph - alto) %/% 2, 50)
  c(sx, sy, l, t, l + ancho, t + alto)
}
print(600 / 96)                                         # 6.25: the scale is not this
print(marco(400, 300, 600, 600, 96, 4960, 7014))        #  6  6 1280 2607 3680 4407
print(marco(400, 300, 1200, 600, 96, 9920, 7014))       # 12  6 2560 2607 7360 4407
print(marco(900, 700, 300, 300, 96, 2480, 3507))        #  3  3   50  703 2750 2803
print(marco(313, 313, 300, 300, 120, 2480, 3507))       #  2  2  927 1440 1553 2066
print(marco(400, 300, 72, 72, 96, 595, 842))            #  1  1   97  271  497  571
