/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The yardstick for the companion's process time: a plain C program doing
 * the same run (1200 steps of the same rate law in long double) and printing
 * the same CSV, with nothing but the C library loaded. Its numbers are close
 * to the model's, not bit-exact: only the work has to be the same. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char* argv[]) {
    if (argc != 5) {
        fputs("usage: minimal_run H2 I2 HI TEMP\n", stderr);
        return 2;
    }
    long double h2 = strtold(argv[1], NULL);
    long double i2 = strtold(argv[2], NULL);
    long double hi = strtold(argv[3], NULL);
    const long double kelvin = strtold(argv[4], NULL) + 273;
    const long double kf = powl(10, kelvin * 0.0201L - 15.349L);
    const long double kr = powl(10, kelvin * 0.0225L - 18.512L);
    puts("step,seconds,h2,i2,hi,rate_forward,rate_reverse,status");
    for (int step = 0; step <= 1200; ++step) {
        const long double forward = kf * h2 * i2;
        const long double reverse = kr * hi * hi;
        printf("%d,%d,%.10Lg,%.10Lg,%.10Lg,%.10Lg,%.10Lg,ok\n", step, step * 60, h2, i2, hi,
               forward, reverse);
        const long double delta = (forward - reverse) * 60;
        h2 -= delta * 0.5L;
        i2 -= delta * 0.5L;
        hi += delta;
    }
    return 0;
}
