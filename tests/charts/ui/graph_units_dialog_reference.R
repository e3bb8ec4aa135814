# The picture sizes of tests/charts/ui/graph_units_dialog_widget_test.cpp on a screen of 96
# pixels per inch: lengths in centimetres and inches as the dialog shows them (one decimal),
# and the whole pixels that typed lengths give (R's round: halves to even).
#   Rscript tests/charts/ui/graph_units_dialog_reference.R
ppp <- 96
cat(10 / 2.54 * ppp, round(10 / 2.54 * ppp), "\n")        # 377.9528 378
cat(round(5 / 2.54 * ppp), round(10.5 / 2.54 * ppp), "\n")  # 189 397
cat(round(2.5 * ppp), round(2 * ppp), round(1.5 * ppp), round(250.5), round(251.5), "\n")
                                                            # 240 192 144 250 252
cat(sprintf("%.1f", c(378, 300) / ppp * 2.54),             # 10.0 7.9 (cm)
    sprintf("%.1f", c(378, 300) / ppp), "\n")               # 3.9 3.1 (inches)
# Proportional edits of a 400 x 300 picture.
cat(sprintf("%.0f", 200 * 300 / 400), sprintf("%.1f", 10 * 300 / 400),
    sprintf("%.1f", 6 * 400 / 300), "\n")                   # 150 7.5 8.0
