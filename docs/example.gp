# Draws docs/example.png, the README's worked example: from the reference
# point (0, 0), the points (2, 4) and (1, 2) lie on one ray and (-1, -2) on
# the opposite one, so raytally prints 2.
#
#     gnuplot docs/example.gp      (from the top of the repository)
set terminal pngcairo size 560,560 font "sans,11" noenhanced
set output "docs/example.png"
set size ratio -1
set xrange [-3.2:3.2]
set yrange [-3.2:5.2]
set xtics 1
set ytics 1
set grid lc rgb "#dddddd"
set xzeroaxis lt 1 lc rgb "#999999"
set yzeroaxis lt 1 lc rgb "#999999"
unset key
set title "the input 0 0, 3, 2 4, 1 2, -1 -2: raytally prints 2"

# The two rays from the reference point, drawn to the edge of the plot.
set arrow 1 from 0,0 to 2.6,5.2 lw 2 lc rgb "#1f77b4"
set arrow 2 from 0,0 to -1.6,-3.2 lw 2 lc rgb "#ff7f0e"
set label 1 "ray through (1, 2): 2 points" at 1.35,4.6 right tc rgb "#1f77b4"
set label 2 "ray through (-1, -2): 1 point" at -1.2,-2.9 left tc rgb "#ff7f0e"

set label 3 "reference point (0, 0)" at 0.25,-0.35 left
set label 4 "(2, 4)" at 2.2,4 left
set label 5 "(1, 2)" at 1.2,2 left
set label 6 "(-1, -2)" at -1.2,-2 right

$points << EOD
2 4
1 2
-1 -2
EOD
plot $points using 1:2 with points pt 7 ps 1.8 lc rgb "#333333", \
     "+" using (0):(0) every ::0::0 with points pt 6 ps 2.4 lw 2 lc rgb "#d62728"
