# Reference values of the picture-size record: centimetres and inches of a picture from its
# pixels and the screen's pixels per inch, with one decimal as the caption writes them.
px <- c(357, 353, 384, 192, 500, 250)
ppi <- c(96, 96, 96, 96, 120, 120)
inch <- px / ppi
cm <- inch * 2.54
print(data.frame(px, ppi, inch = sprintf("%.1f", inch), cm = sprintf("%.1f", cm)))
print(sprintf("%.17g", c(357 / 353, 353 / 357, 357 / 96 * 2.54, 500 / 120 * 2.54)))
