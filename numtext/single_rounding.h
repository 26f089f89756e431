// Storing results in single precision: every function here returns the float
// nearest to the exact real result of its formula (ties to the even float),
// rounded once, whatever the platform's long double is. A result beyond the
// largest float is an infinity of its sign; one below the least subnormal
// float is a zero of its sign. Inputs that are infinities or NaN give what
// IEEE arithmetic gives for the same formula.
//
// The code assumes IEEE binary32 floats and binary64 doubles, rounding to
// nearest and no excess precision in double arithmetic; a platform that
// breaks any of this fails to build (see the .cpp).
#pragma once

namespace numtext {

// A double stored as a float: rounded to nearest, ties to even, and to an
// infinity of the value's sign when it lies beyond the largest float (a
// plain cast would be undefined there). NaN stays NaN.
//   ToSingle(0.1)  -> 0.1f
//   ToSingle(1e39) -> +inf
float ToSingle(double value);

// Whether a finite double stores as a finite float by ToSingle.
//   FitsSingle(3e38) -> true;  FitsSingle(1e39) -> false
bool FitsSingle(double value);

// a + b, a x b and a / b of two floats, rounded once.
//   SingleOfSum(16777216.0f, 1.0f)     -> 16777216.0f  (a tie, to even)
//   SingleOfProduct(0.071f, 3.0f)      -> 0.213f
//   SingleOfQuotient(55.0f, 1.5151515f) -> 36.3f
float SingleOfSum(float a, float b);
float SingleOfProduct(float a, float b);
float SingleOfQuotient(float a, float b);

// ((a x b) x c) x d, the exact product of three floats and a double, rounded
// once. Forming it in doubles, or in a long double that is only a double,
// would round twice:
//   SingleOfProduct(0.052f, 1.0f, 625.0f, 0.001) -> 0.032500003f
//     (the exact product lies just above the midpoint 0.0325 of two floats;
//      in doubles it comes out as the midpoint and rounds down to 0.0324999988f)
float SingleOfProduct(float a, float b, float c, double d);

// n / (a - b x x) for three doubles and a float, formed exactly and rounded
// once. A divisor that is exactly zero counts as +0: the result is then an
// infinity of n's sign, or NaN when n is zero too.
//   SingleOfQuotientByDifference(1.5, 1.1, 0.002, 55.0f) -> 1.5151515f
//   SingleOfQuotientByDifference(1.0, 3.0, 1.0, 1.0f)    -> 0.5f
float SingleOfQuotientByDifference(double n, double a, double b, float x);

}  // namespace numtext
