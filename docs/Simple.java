// The method of raytally on one screen, in Java: the largest number of
// points that lie on one ray from a reference point.  Like docs/simple.cpp,
// it trusts its input; it is the package's accepted answer in Java.
//
//     javac -d /tmp docs/Simple.java && java -cp /tmp Simple < examples/sample.txt

import java.io.IOException;
import java.io.InputStream;
import java.util.TreeMap;

public class Simple {
	// A ray from the reference point, named by the offset of any of its
	// points divided by the gcd of its two components: the signs stay, and
	// every point of the ray, at any distance, gives the same name.
	static final class Ray implements Comparable<Ray> {
		final long a, b;

		Ray(long a, long b) {
			this.a = a;
			this.b = b;
		}

		public int compareTo(Ray o) {
			return a != o.a ? Long.compare(a, o.a) : Long.compare(b, o.b);
		}
	}

	static long gcd(long a, long b) {
		while (b != 0) {
			long r = a % b;
			a = b;
			b = r;
		}
		return a;
	}

	// The input's integers, read a buffer at a time.
	static final InputStream in = System.in;
	static final byte[] buf = new byte[1 << 16];
	static int len = 0, at = 0;

	static int read() throws IOException {
		if (at == len) {
			len = in.read(buf, 0, buf.length);
			at = 0;
			if (len <= 0)
				return -1;
		}
		return buf[at++];
	}

	static long next() throws IOException {
		int c = read();
		while (c == ' ' || c == '\n' || c == '\r' || c == '\t')
			c = read();
		boolean minus = c == '-';
		if (minus)
			c = read();
		long v = 0;
		for (; c >= '0' && c <= '9'; c = read())
			v = v * 10 + (c - '0');
		return minus ? -v : v;
	}

	public static void main(String[] args) throws IOException {
		long n = next(), m = next(), k = next();
		// Every coordinate is at most 2^62 - 1 in magnitude, the kit's
		// largest bound, so an offset and its magnitude fit in a long.
		TreeMap<Ray, Integer> rays = new TreeMap<>();
		long same = 0; // points equal to (n, m): they lie on every ray
		long best = 0; // the largest count of a ray
		for (long i = 0; i < k; ++i) {
			long a = next() - n, b = next() - m;
			if (a == 0 && b == 0) {
				++same;
				continue;
			}
			long g = gcd(Math.abs(a), Math.abs(b));
			best = Math.max(best, rays.merge(new Ray(a / g, b / g), 1, Integer::sum));
		}
		System.out.println(same + best);
	}
}
