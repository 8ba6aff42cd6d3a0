# The figures of a quadratic fit as R computes them, for the fixtures of this
# folder: Rscript reference.R NAME (NAME.txt of tests/inputs/data/poly_fit).
# lm() and summary() of R 4.2.2; prints the lines of qv_fit_stats. Not needed
# to run the tests.
args <- commandArgs(trailingOnly = TRUE)
here <- dirname(sub("--file=", "", grep("--file=", commandArgs(), value = TRUE)))
path <- file.path(here, "..", "..", "..", "inputs", "data", "poly_fit", paste0(args[1], ".txt"))
items <- scan(path, what = "", quote = "", quiet = TRUE)
items <- items[items != "\""]
volume <- sub("\"", "", items[1]) == "I4"
width <- if (volume) 4 else 3
n <- as.integer(items[2])
d <- as.data.frame(matrix(as.numeric(items[3:(2 + n * width)]), ncol = width, byrow = TRUE))
if (volume) {
  names(d) <- c("x", "y", "z", "v")
  m <- lm(v ~ x + y + z + I(x * y) + I(x * z) + I(y * z) + I(x^2) + I(y^2) + I(z^2), d)
  value <- d$v
  terms <- c("1", "x", "y", "z", "x*y", "x*z", "y*z", "x^2", "y^2", "z^2")
} else {
  names(d) <- c("x", "y", "z")
  m <- lm(z ~ x + y + I(x * y) + I(x^2) + I(y^2), d)
  value <- d$z
  terms <- c("1", "x", "y", "x*y", "x^2", "y^2")
}
s <- summary(m)
f <- s$fstatistic
g <- function(x) sprintf("%.17g", x)
mean <- mean(value)
sse <- sum(residuals(m)^2)
sst <- sum((value - mean)^2)
cat("kind", if (volume) "volume" else "surface", "\n")
cat("n", n, "\np", length(terms), "\ndf_model", f[["numdf"]], "\ndf_resid", f[["dendf"]], "\n")
cat("mean", g(mean), "\nsst", g(sst), "\nsse", g(sse), "\nssr", g(sum((fitted(m) - mean)^2)), "\n")
cat("r2", g(s$r.squared), "\nadj_r2", g(s$adj.r.squared), "\nmse", g(s$sigma^2), "\n")
cat("s", g(s$sigma), "\nF", g(f[["value"]]), "\n")
cat("F_p", g(pf(f[["value"]], f[["numdf"]], f[["dendf"]], lower.tail = FALSE)), "\n")
k <- coef(s)
for (j in seq_along(terms)) {
  cat("coef", paste0("b", j - 1), terms[j], g(k[j, 1]), g(k[j, 2]), g(k[j, 3]), g(k[j, 4]), "\n")
}
