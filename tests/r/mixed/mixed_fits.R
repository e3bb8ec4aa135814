# The fits that the suites of the support scripts question, made as the mixed-model dialogs
# make theirs: factors from texts, na.action = na.omit, the data frame named in the call.
# The oats rows miss one yield (row 3) and one nitrogen dose (row 10).
oats <- as.data.frame(nlme::Oats)
oats$Block <- as.factor(as.character(oats$Block))
oats$Variety <- as.factor(as.character(oats$Variety))
oats$yield[3] <- NA
oats$nitro[10] <- NA
oats.lme <- nlme::lme(yield ~ Variety * nitro, random = ~ 1 | Block / Variety, data = oats,
                      na.action = na.omit, keep.data = FALSE)

orthodont <- as.data.frame(nlme::Orthodont)
orthodont.gls <- nlme::gls(distance ~ age * Sex,
                           correlation = nlme::corCompSymm(form = ~ 1 | Subject),
                           data = orthodont, na.action = na.omit)

warp <- warpbreaks
warp.lm <- lm(breaks ~ wool * tension, data = warp, na.action = na.omit)

# The scripts as a dialog sources them.
source.support <- function(...) {
  for (script in c(...)) source(file.path(Sys.getenv("CORVANA_RSOURCES"), script))
}
