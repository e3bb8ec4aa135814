# Reference means of category_means_test.cpp: item j of the longest series (S1) names the
# category, and item j of each series adds its Y value there. Run: Rscript category_means_reference.R
s1 <- data.frame(cat = c("b", "a", "d", "a", "x"), y = c(2.5, 4, 7.25, NA, 3))
s2 <- c(1.5, 6, 10)            # items 1..3 of S2, on S1's categories b, a, d
s3 <- c(-2)                    # item 1 of S3, on b
valores <- data.frame(cat = c(s1$cat, s1$cat[1:3], s1$cat[1]), y = c(s1$y, s2, s3))
valores <- valores[valores$cat %in% c("a", "b", "c", "d") & !is.na(valores$y), ]
medias <- tapply(valores$y, factor(valores$cat, levels = c("a", "b", "c", "d")), mean)
print(sprintf("%.17g", medias))
# "5" "0.66666666666666663" NA "8.625"
