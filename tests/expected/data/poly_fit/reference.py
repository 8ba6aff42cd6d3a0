#!/usr/bin/env python3
# The exact figures of a quadratic fit, for the fixtures of this folder:
#   python3 reference.py NAME   (NAME.txt of tests/inputs/data/poly_fit, or lcg10000)
# Ordinary least squares on the user's coordinates from the very doubles the
# program reads, in exact rational arithmetic (the normal equations solved
# with fractions); square roots and the probabilities (the regularised
# incomplete beta functions of t and F) in 120-digit arithmetic (mpmath
# 1.2.1). Prints the lines of qv_fit_stats. Not needed to run the tests.
import os
import sys
from fractions import Fraction

from mpmath import betainc, mp, mpf, nan, sqrt

mp.dps = 120
HERE = os.path.dirname(os.path.abspath(__file__))
INPUTS = os.path.join(HERE, '..', '..', '..', 'inputs', 'data', 'poly_fit')
SURFACE = ['1', 'x', 'y', 'x*y', 'x^2', 'y^2']
VOLUME = ['1', 'x', 'y', 'z', 'x*y', 'x*z', 'y*z', 'x^2', 'y^2', 'z^2']


def read(name):
    items = open(os.path.join(INPUTS, name + '.txt')).read().replace('"', ' ').split()
    tag, n = items[0], int(items[1])
    width = 3 if tag == 'I3' else 4
    values = [float(v) for v in items[2:2 + n * width]]
    return [values[i * width:(i + 1) * width] for i in range(n)]


def lcg(count, seed):
    # The 10000-point set of poly_fit_statistics_test.cpp: the same integers
    # and the same double operations in the same order.
    state = seed
    mask = (1 << 64) - 1

    def unit():
        nonlocal state
        state = (state * 6364136223846793005 + 1442695040888963407) & mask
        return (state >> 11) * 2.0**-53

    rows = []
    for _ in range(count):
        x = 8.0 * unit() - 4.0
        y = 8.0 * unit() + 2.0
        e = 32.0 * (unit() - 0.5)
        z = 1.5 + 0.25 * x - 0.5 * y + 0.125 * x * y - 0.0625 * x * x + 0.03125 * y * y + e
        rows.append([x, y, z])
    return rows


def terms(at):
    t = [Fraction(1)] + at
    d = len(at)
    t += [at[a] * at[b] for a in range(d) for b in range(a + 1, d)]
    t += [a * a for a in at]
    return t


def inverse(a):
    # Gauss-Jordan elimination over the rationals.
    p = len(a)
    m = [row[:] + [Fraction(int(i == j)) for j in range(p)] for i, row in enumerate(a)]
    for k in range(p):
        pivot = next(i for i in range(k, p) if m[i][k] != 0)
        m[k], m[pivot] = m[pivot], m[k]
        m[k] = [v / m[k][k] for v in m[k]]
        for i in range(p):
            if i != k and m[i][k] != 0:
                m[i] = [v - m[i][k] * w for v, w in zip(m[i], m[k])]
    return [row[p:] for row in m]


def real(q):
    return mpf(q.numerator) / q.denominator


def figures(rows):
    d = len(rows[0]) - 1
    xs = [terms([Fraction(v) for v in r[:d]]) for r in rows]
    ys = [Fraction(r[d]) for r in rows]
    n, p = len(rows), len(xs[0])
    xtx = [[sum(x[j] * x[k] for x in xs) for k in range(p)] for j in range(p)]
    xty = [sum(x[j] * y for x, y in zip(xs, ys)) for j in range(p)]
    inv = inverse(xtx)
    beta = [sum(inv[j][k] * xty[k] for k in range(p)) for j in range(p)]
    mean = sum(ys) / n
    fitted = [sum(beta[k] * x[k] for k in range(p)) for x in xs]
    sst = sum((y - mean)**2 for y in ys)
    sse = sum((y - f)**2 for y, f in zip(ys, fitted))
    ssr = sum((f - mean)**2 for f in fitted)
    equal = all(y == ys[0] for y in ys)
    dfm, dfr = p - 1, n - p
    r2 = nan if equal else real(ssr / sst)
    adj = nan if equal or dfr == 0 else real(1 - sse / sst * (n - 1) / dfr)
    mse = nan if dfr == 0 else real(sse / dfr)
    if equal or dfr == 0:
        f = fp = nan
    elif sse == 0:
        f, fp = mpf('inf'), mpf(0)
    else:
        f = real(ssr / dfm / (sse / dfr))
        fp = betainc(mpf(dfr) / 2, mpf(dfm) / 2, 0, dfr / (dfr + dfm * f), regularized=True)
    coefficients = []
    for j in range(p):
        b = real(beta[j])
        if dfr == 0:
            se = t = pv = nan
        elif sse == 0:
            se = mpf(0)
            t = nan if b == 0 else mpf('inf') * (1 if b > 0 else -1)
            pv = nan if b == 0 else mpf(0)
        else:
            se = sqrt(real(sse / dfr * inv[j][j]))
            t = b / se
            pv = betainc(mpf(dfr) / 2, mpf(1) / 2, 0, dfr / (dfr + t * t), regularized=True)
        coefficients.append((b, se, t, pv))
    whole = [real(mean), real(sst), real(sse), real(ssr), r2, adj, mse, sqrt(mse), f, fp]
    return d, n, p, dfm, dfr, whole, coefficients


def text(v):
    v = float(v)
    return 'nan' if v != v else repr(v)


def main():
    name = sys.argv[1]
    rows = lcg(10000, 2024) if name == 'lcg10000' else read(name)
    d, n, p, dfm, dfr, whole, coefficients = figures(rows)
    print('kind', 'surface' if d == 2 else 'volume')
    for key, value in (('n', n), ('p', p), ('df_model', dfm), ('df_resid', dfr)):
        print(key, value)
    for key, value in zip(['mean', 'sst', 'sse', 'ssr', 'r2', 'adj_r2', 'mse', 's', 'F', 'F_p'],
                          whole):
        print(key, text(value))
    names = SURFACE if d == 2 else VOLUME
    for j, c in enumerate(coefficients):
        print('coef', 'b%d' % j, names[j], *[text(v) for v in c])


main()
