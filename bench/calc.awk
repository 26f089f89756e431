# The arithmetic of lorit-calc bars in mawk, for bench/calc.sh: area = area
# per bar x count, mass = mass per metre x count x length x 0.001, printed
# with printf "%.3f" as a tab-separated line like `lorit-calc --format tsv`.
BEGIN {
  FS = "\t"; OFS = "\t"
  n = split("3 4 5 6 8 10 12 14 16 18 20 22 25 28 32 36 40 45 50 55 60 70 80", d, " ")
  split("0.071 0.126 0.196 0.283 0.503 0.785 1.131 1.539 2.011 2.545 3.142 3.801 4.909 6.158 8.043 10.179 12.566 15.904 19.635 23.76 28.27 38.48 50.27", a, " ")
  split("0.052 0.092 0.144 0.222 0.395 0.617 0.888 1.208 1.578 1.998 2.466 2.984 3.84 4.83 6.31 7.99 9.865 12.49 15.41 18.65 22.19 30.21 39.46", m, " ")
  for (i = 1; i <= n; ++i) { area[d[i]] = a[i]; mass[d[i]] = m[i] }
  print "mark", "diameter", "count", "length", "area", "mass"
}
NR > 1 {
  as = area[$1] * $2; ms = mass[$1] * $2 * $3 * 0.001
  ta += as; tm += ms
  printf "\t%s\t%s\t%s\t%.3f\t%.3f\n", $1, $2, $3, as, ms
}
END { printf "total\t\t\t\t%.3f\t%.3f\n", ta, tm }
